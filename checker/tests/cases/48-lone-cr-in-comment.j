function Test takes boolean foo returns nothing
    local integer x = 0
    // noteset x = 1
    if foo then
        set x = 2 // two lines        call BJDebugMsg("hidden")
    endif
endfunction
