function Show takes nothing returns nothing
    local string s = "tab	here"
    local integer x = 0
    set s = s "col1	col2"
    set s = s "Welcome to the arena, brave hero of the north!"
    set x = x ''
    set s = s "two
lines"
    set s = s "Åç cafÈ"
endfunction
