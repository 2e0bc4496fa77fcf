function Spawn takes player p returns nothing
    local unit u = CreateUnit(p, 'hfoo', GetRandomReal(0, 1), 0, 270)
    call DisplayTextToPlayer(p, 0, 0, "a (b, c")
endfunction
function Main takes nothing returns nothing
    call Spawn(Player(0))
    call NoSuchFunction()
endfunction
