function Low takes integer x returns boolean
    if$2==0x00then
        return false
    endif
    if x>0xffor x<0then
        return false
    endif
    return x*2.5>1.0and$10!=x
endfunction

function Broken takes nothing returns integer
    return 12ab
endfunction
