/*
 * Each collection is built on the first call for it and then shared by callers.
 */
#include "dailylog/app/NikkaForms.h"

namespace dailylog {

common::CtrForms& NikkaWindows()
{
    static common::CtrForms forms;
    return forms;
}

common::CtrForms& NikkaDialogs()
{
    static common::CtrForms forms;
    return forms;
}

}  // namespace dailylog
