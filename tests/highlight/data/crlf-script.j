function Trig_Init takes nothing returns nothing
    local unit u = CreateUnit(Player(0), 'hfoo', 0.0, -128.5, 270)
    call DisplayTextToPlayer(GetLocalPlayer(), 0, 0, "Hello \\ world")
    loop
        exitwhen i > 0x10
        set i = i + 1
    endloop
endfunction
