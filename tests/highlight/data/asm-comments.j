x; y
call f() ; trailing "text" // and more
;
