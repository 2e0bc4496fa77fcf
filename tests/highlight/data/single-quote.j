'hfoo'
"a"
set s = 'it''s'
