// 地图脚本 · Скрипт карты · UTF-8
globals
    string udg_Greeting = "欢迎来到冰封王座！"
    string udg_Farewell = "До свидания, герой!"
    integer udg_Score = 0
endglobals

// 显示欢迎信息 — shows the greeting to every player
function ShowGreeting takes nothing returns nothing
    call DisplayTextToForce(GetPlayersAll(), udg_Greeting)
    call DisplayTextToForce(GetPlayersAll(), "Привет, " + GetPlayerName(Player(0)))
endfunction

// 计分 (score) · Счёт
function AddScore takes integer points returns nothing
    set udg_Score = udg_Score + points
    call DisplayTextToForce(GetPlayersAll(), "得分：" + I2S(udg_Score) + " очков")
endfunction

// Tiếng Việt, dấu tổ hợp: Xin chào, người chơi
