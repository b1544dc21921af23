/*
 * Works out how long an Ogg Vorbis file plays by dividing the sample count in its last page by the
 * sample rate in its first. It reads just the start of the file and a tail as long as the largest
 * possible page. The helpers return zero for what they do not recognise, and `ReadOggLength` turns
 * a zero into no result.
 */
#include "platform/Audio/OggInfo.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace Olvane::Platform
{

namespace
{

// The layout of a page (RFC 3533) and of the Vorbis identification header that the first page holds.
constexpr std::string_view PageMark = "OggS";
constexpr std::size_t FlagsOffset = 5;
constexpr std::uint64_t EndOfStreamFlag = 4;
constexpr std::size_t SampleCountOffset = 6;
constexpr std::size_t SegmentCountOffset = 26;
constexpr std::size_t PageHeaderSize = 27;
constexpr std::size_t MostSegments = 255;
constexpr std::size_t LargestSegmentSize = 255;
// 27 + 255 + 255 * 255 = 65307 bytes, so a tail of this size holds the whole last page, whatever
// its length.
constexpr std::streamoff LargestPageSize = PageHeaderSize + MostSegments + MostSegments * LargestSegmentSize;

constexpr std::string_view VorbisMark = "\x01vorbis";
// The first page has a single segment, so its segment table takes one byte.
constexpr std::size_t VorbisHeaderOffset = PageHeaderSize + 1;
// Past the mark of 7 bytes, the version of 4 and the channel count of 1.
constexpr std::size_t SampleRateOffset = VorbisHeaderOffset + 12;
constexpr std::streamoff FirstPageSize = VorbisHeaderOffset + 30;

// The range must lie within the file. Bytes that could not be read stay zero.
std::string ReadBytes(std::istream& stream, std::streamoff from, std::streamoff count)
{
    std::string bytes(static_cast<std::size_t>(count), '\0');
    stream.seekg(from).read(bytes.data(), count);
    return bytes;
}

// Goes from the last byte to the first, so the bytes 44 AC 00 00 give 0xAC44, which is 44100. The
// cast keeps bytes above 127 from turning negative.
std::uint64_t LittleEndianAt(std::string_view bytes, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t index = size; index > 0; --index)
        value = value << 8U | static_cast<unsigned char>(bytes[offset + index - 1]);
    return value;
}

// The page must end exactly where the file does, which rules out a file cut short. With two
// segments of 255 and 10 bytes that is 27 + 2 + 265 = 294 bytes. If the segment table itself is
// cut off, the sum exceeds what is there and the test fails as well.
bool IsWholeLastPage(std::string_view page)
{
    if (page.size() < PageHeaderSize || (LittleEndianAt(page, FlagsOffset, 1) & EndOfStreamFlag) == 0)
        return false;
    const std::size_t segmentCount = LittleEndianAt(page, SegmentCountOffset, 1);
    std::size_t size = PageHeaderSize + segmentCount;
    for (const char segmentSize : page.substr(PageHeaderSize, segmentCount))
        size += static_cast<unsigned char>(segmentSize);
    return size == page.size();
}

std::uint64_t SampleRateIn(std::string_view firstPage)
{
    const bool isVorbis =
        firstPage.starts_with(PageMark) && firstPage.substr(VorbisHeaderOffset).starts_with(VorbisMark);
    return isVorbis ? LittleEndianAt(firstPage, SampleRateOffset, 4) : 0;
}

// The tail may begin in the middle of a page, and the mark may turn up by chance within sound
// data, so each find is tested and the search goes on one byte further.
std::uint64_t SampleCountIn(std::string_view tail)
{
    for (std::size_t at = tail.find(PageMark); at != std::string_view::npos; at = tail.find(PageMark, at + 1))
        if (IsWholeLastPage(tail.substr(at)))
            return LittleEndianAt(tail, at + SampleCountOffset, 8);
    return 0;
}

} // namespace

std::optional<double> ReadOggLength(const std::filesystem::path& file)
{
    // Opened at its end, so that the position is the size. For a file that did not open it is -1,
    // which the size check below turns away.
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    if (size < FirstPageSize)
        return std::nullopt;

    const std::streamoff tailSize = std::min(size, LargestPageSize);
    const std::uint64_t sampleRate = SampleRateIn(ReadBytes(stream, 0, FirstPageSize));
    const std::uint64_t sampleCount = SampleCountIn(ReadBytes(stream, size - tailSize, tailSize));
    if (sampleRate == 0 || sampleCount == 0)
        return std::nullopt;
    return static_cast<double>(sampleCount) / static_cast<double>(sampleRate);
}

} // namespace Olvane::Platform
