#ifndef STANDARDDESCRIPTORS_H
#define STANDARDDESCRIPTORS_H

// Standard input, output and error are always there: a program started with
// any of them closed would hand that number to the next descriptor it opens
// (a pipe, a report, a unit), and a write meant for the terminal would go
// there. Call first in main(), before anything opens a file.
namespace StandardDescriptors {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed.
void ensureOpen();

} // namespace StandardDescriptors

#endif // STANDARDDESCRIPTORS_H
