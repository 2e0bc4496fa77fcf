globals
    integer count = 0
endglobals
function Add takes integer count returns integer
    local integer x = count
    call CreateUnit(Player(0), 1, 0, 0, 0)
    return x
endfunction
