/*
 * Builds one shared window collection on the first call.
 */
#include "suiteutil/app/UtilityForms.h"

namespace suiteutil {

common::CtrForms& utilityForms()
{
    static common::CtrForms forms;
    return forms;
}

}  // namespace suiteutil
