// Spawns a hero for every player and greets them.
globals
    integer udg_heroCount = 0
    constant real GREET_DELAY = 2.5
endglobals

function GreetPlayer takes player p returns nothing
    local string name = GetPlayerName(p)
    call DisplayTextToPlayer(p, 0, 0, "Welcome, " + name)
endfunction

function SpawnHero takes player p returns unit
    local unit u = CreateUnit(p, 'Hpal', 0.0, 0.0, 270.0)
    set udg_heroCount = udg_heroCount + 1
    call GreetPlayer(p)
    return u
endfunction

function InitHeroes takes nothing returns nothing
    local integer i = 0
    loop
        exitwhen i >= $0C
        if GetPlayerController(Player(i)) == MAP_CONTROL_USER then
            call SpawnHero(Player(i))
        endif
        set i = i + 1
    endloop
    set GREET_DELAY = 3.0
    call KillUnit(udg_hero)
endfunction
