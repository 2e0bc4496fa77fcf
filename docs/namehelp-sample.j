//# patch 1.31
globals
    unit array udg_heroes
endglobals

function SpawnGuard takes player owner, real x, real y returns unit
    local unit guard = CreateUnit(owner, 'hfoo', x, y, GetRandomReal(0, 360))
    call BlzSetUnitMaxHP(guard, 800)
    call SetUnitVertexColor(guard, 255, 200, 200, 255)
    return guard
endfunction
