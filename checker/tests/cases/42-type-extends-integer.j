type foo extends integer

globals
    foo count = 0
    constant foo LIMIT = 'A000'
endglobals

function Step takes foo n returns foo
    local integer next = n + 1
    if next > LIMIT then
        return 0
    endif
    return next
endfunction

function Run takes nothing returns nothing
    set count = Step(count)
    call BJDebugMsg(I2S(count))
endfunction
