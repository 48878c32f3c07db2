/*	Raw binary helpers of the result and geometry files. */
#include "MORVA_BinaryIO.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"

namespace MORVA {
namespace BinaryIO {

namespace {

const char * const MSG_TRUNCATED = "Unexpected end of data while reading %1 (starting at byte offset %2).";

} // namespace


void checkStream(std::istream & in, const std::string & item, std::streamoff start, const char * funcId) {
	if (!in)
		throw KOR::Exception(KOR::FormatText(MSG_TRUNCATED).arg(item).arg(offsetText(start)), funcId);
}

} // namespace BinaryIO
} // namespace MORVA
