globals
    effect effect = null
endglobals

function Blink takes effect effect, unit unit returns nothing
    call DestroyEffect(effect)
    call SetUnitX(unit, 0.0)
endfunction

function Flash takes real x, real y returns effect
    local effect effect = AddSpecialEffect("Abilities\\Spells\\Human\\ThunderClap\\ThunderClapCaster.mdl", x, y)
    return effect
endfunction

function Twice takes nothing returns nothing
    local effect effect = null
    local effect sfx = null
endfunction

function Both takes effect effect returns nothing
    local effect effect = null
endfunction
