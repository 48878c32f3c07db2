/*	Helpers of the fuzz targets: a message handler that keeps the console quiet, and
	the input written to a file of a chosen name in a directory of this process (the
	readers read files by name).
*/
#ifndef VallornFuzzSupportH
#define VallornFuzzSupportH

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <KOR_MessageHandler.h>

namespace VallornFuzz {

/*! Discards every message: a fuzzer runs millions of inputs, each with its errors. */
class QuietMessageHandler : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

/*! Installs the quiet handler once. */
inline void silence() {
	static QuietMessageHandler handler;
	static bool installed = false;
	if (!installed) {
		KOR::MessageHandlerStore::instance().setMessageHandler(&handler);
		installed = true;
	}
}

/*! Directory of this process's input files, created on first use. */
inline const std::filesystem::path & workDirectory() {
	static const std::filesystem::path dir = [] {
		std::filesystem::path d = std::filesystem::temp_directory_path() /
				("vallorn_fuzz_" + std::to_string(::getpid()));
		std::filesystem::create_directories(d);
		return d;
	}();
	return dir;
}

/*! Writes the input into a file of the given name in the work directory; returns its path. */
inline std::string writeInput(const std::uint8_t * data, std::size_t size, const std::string & name) {
	const std::filesystem::path p = workDirectory() / name;
	std::ofstream out(p, std::ios::binary | std::ios::trunc);
	out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
	return p.string();
}

} // namespace VallornFuzz

#endif // VallornFuzzSupportH
