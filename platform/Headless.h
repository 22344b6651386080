#pragma once

// Whether the library was brought up without a system driver, as tests and benchmarks do: such
// runs show none of the desktop's own windows (splash, message box) either.
bool LibraryRunsHeadless();
