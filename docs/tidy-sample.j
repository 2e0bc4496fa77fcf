globals
        integer count = 0   
  // the wave number
  integer wave = 1
endglobals

function Announce takes string what returns nothing
	call DisplayTextToPlayer(GetLocalPlayer(), 0, 0, "Wave " + what + "
   is coming   ")
endfunction

   function Spawn takes nothing returns nothing
local integer i = 0
  loop
 exitwhen i >= count
        if i == 0 then
call Announce(I2S(wave))
  elseif i > 10 then
       // too many
            return
    else
    set i = i + 1
  endif
	endloop
   endfunction
