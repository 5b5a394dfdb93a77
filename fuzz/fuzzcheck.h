#ifndef FUZZCHECK_H
#define FUZZCHECK_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A property that must hold for every input. A violation aborts, which
// libFuzzer reports as a crash and keeps the input as an artifact.
#define FUZZ_CHECK(condition)                                                                        \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "property violated at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)

// Reads the fuzzer's bytes front to back; past the end every read gives 0.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    template <typename T>
    T integer()
    {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = (value << 8) | byte();
        T out;
        std::memcpy(&out, &value, sizeof(T)); // the low bytes, whatever T's sign
        return out;
    }

    // Up to n bytes (fewer at the end).
    QByteArray bytes(std::size_t n)
    {
        const std::size_t take = n < size_ - at_ ? n : size_ - at_;
        QByteArray out(reinterpret_cast<const char *>(data_ + at_), int(take));
        at_ += take;
        return out;
    }

    QByteArray rest() { return bytes(size_ - at_); }

    // A piece that ends at the next byte 0xFF (not included) or at the end.
    QByteArray piece()
    {
        QByteArray out;
        while (at_ < size_ && data_[at_] != 0xFF)
            out.append(char(data_[at_++]));
        if (at_ < size_)
            ++at_;
        return out;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

#endif // FUZZCHECK_H
