#pragma once

// What the first set-up finds in a data root before the initial data set fills in what is
// missing (it never overwrites a file and moves nothing aside).
namespace suiteutil::basDataInit {

// Whether the data root holds a family's data set: a family registry in the common folder that
// is not byte for byte the registry template of the data root's "Def/Comdef/" (a registry the
// data preparation copied and no program wrote holds nothing of the family's; the initial
// data set never overwrites a file, so leaving such a root in place loses nothing). Both are
// read through the data root's rule: a link, FIFO or device at either name is never followed
// nor waited on; it is noted for the family and taken for something of theirs (true), left as
// it is.
bool FncHoldsDataSet();

}  // namespace suiteutil::basDataInit
