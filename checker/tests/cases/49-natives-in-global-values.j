globals
    string s = GetObjectName('hpea')
    quest q = CreateQuest()
    multiboard board = CreateMultiboard()
    leaderboard ranks = CreateLeaderboard()
    region area = CreateRegion()
    integer stop = OrderId("stop")
    string order = OrderId2String(851972)
    string peasant = UnitId2String('hpea')
    trigger fine = CreateTrigger()
endglobals

function Init takes nothing returns nothing
    set s = GetObjectName('hpea')
    set q = CreateQuest()
    set stop = OrderId("stop")
endfunction
