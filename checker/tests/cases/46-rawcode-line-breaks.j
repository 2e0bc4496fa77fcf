globals
    constant integer NEWLINE = '
'
    constant integer RETURN = ''
    constant integer MIXED = 'a
b'
endglobals

function Test takes integer c returns boolean
    if c == '
' or c == '' then
        return true
    endif
    return c == 'ab
c'
endfunction

function Broken takes nothing returns integer
    return 'hpea
endfunction
