#ifndef DOWNLOADRETRY_H
#define DOWNLOADRETRY_H

#include <QByteArray>
#include <QDateTime>

#include <optional>

// When an image download that failed is tried again, and after how long.
// Pure functions, no network.
namespace DownloadRetry {

// Tries after the first one.
constexpr int maxRetries = 3;
// The longest pause a server's Retry-After is honoured with.
constexpr int maxServerPauseSeconds = 60;

// A "Retry-After" header: delay seconds, or an HTTP date (RFC 1123 form)
// counted from now (a date in the past is 0). None for an absent or
// unreadable value.
std::optional<int> parseRetryAfter(const QByteArray &value, const QDateTime &now);

// The pause before retry number retry (1 for the first): 1, 2, 4 s, or the
// server's Retry-After where it gave one, within 0..60 s.
int pauseSeconds(int retry, std::optional<int> retryAfter);

// An answer worth another try: none at all (the connection failed or was
// cut: status 0), a whole answer cut short (200 or 206), too many requests
// (429), or a gateway or server that is busy (502, 503, 504).
bool retryableStatus(int httpStatus);

} // namespace DownloadRetry

#endif // DOWNLOADRETRY_H
