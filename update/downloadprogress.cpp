#include "downloadprogress.h"

#include "updateprotocol.h"

namespace DownloadProgress {

int percent(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(done * 100 / total);
}

bool exceedsLimit(qint64 done, qint64 total)
{
    return total > UpdateProtocol::maxDownloadSize || done > UpdateProtocol::maxDownloadSize;
}

} // namespace DownloadProgress
