//# +rb
function bar takes handle h returns integer //# some comment
    return h
    return 0
endfunction

//# +rb
function baz takes handle h returns integer // returns the handle's id
    return h
    return 0
endfunction
