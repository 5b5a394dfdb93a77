#include "downloadprogress.h"

#include "updateprotocol.h"

namespace DownloadProgress {

int percent(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    // The counts come from the network layer and a server that says more
    // or less than it sends: the share is kept within 0..100, and the
    // product is taken wider than 64 bits so that no count can overflow it.
    if (done <= 0)
        return 0;
    if (done >= total)
        return 100;
    return static_cast<int>(static_cast<__int128>(done) * 100 / total);
}

bool exceedsLimit(qint64 done, qint64 total)
{
    return total > UpdateProtocol::maxDownloadSize || done > UpdateProtocol::maxDownloadSize;
}

} // namespace DownloadProgress
