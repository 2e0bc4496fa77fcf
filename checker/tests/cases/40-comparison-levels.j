function Check takes integer a, integer b returns boolean
    return 5 > 4 == 5 < 7
endfunction

function Mirror takes integer a, integer b returns boolean
    return a < b == b < a
endfunction

function Mixed takes integer a, real r returns boolean
    return a >= 0 != r <= 0.5 and a + 1 > a == true
endfunction

function Chained takes integer a returns boolean
    return 1 < a < 3
endfunction
