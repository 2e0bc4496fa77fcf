function First takes nothing returns integer
    return 1
endfunction
﻿
function Second takes nothing returns integer
    local integer a =﻿ First()
    ﻿set a = a +﻿1﻿
    return a﻿
endfunction
﻿// the next file joined here
﻿function Third takes nothing returns nothing
endfunction
