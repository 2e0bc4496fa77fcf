    if GetUnitTypeId(u) == $6866 then // hero
