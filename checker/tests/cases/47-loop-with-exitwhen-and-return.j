function Find takes integer n returns integer
    local integer i = 0
    loop
        exitwhen i > n
        if i * i >= n then
            return i
        endif
        set i = i + 1
    endloop
endfunction

function FindOrLast takes integer n returns integer
    local integer i = 0
    loop
        if i > n then
            exitwhen true
        endif
        if i * i >= n then
            return i
        endif
        set i = i + 1
    endloop
endfunction

function Forever takes integer n returns integer
    loop
        loop
            exitwhen n > 100
            set n = n * 2
        endloop
        if n > 1000 then
            return n
        endif
        set n = n + 1
    endloop
endfunction
