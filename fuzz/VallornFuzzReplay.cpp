/*	Runs a fuzz target over files without the fuzzing engine: every argument is a file or
	a directory whose files are handed to the target one by one. Used where the compiler
	has no fuzzing engine, so that the seed corpora still run as tests: a reader that
	crashes or hangs on a known input fails the test run.

	Exit code 0 when every input was handed over, 2 when an argument cannot be read.
*/
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size);

namespace {

bool runFile(const std::filesystem::path & p) {
	std::ifstream in(p, std::ios::binary);
	if (!in)
		return false;
	const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
	LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
	return true;
}

} // namespace


int main(int argc, char * argv[]) {
	unsigned int count = 0;
	for (int i = 1; i < argc; ++i) {
		const std::filesystem::path arg(argv[i]);
		std::vector<std::filesystem::path> files;
		if (std::filesystem::is_directory(arg)) {
			for (const auto & e : std::filesystem::recursive_directory_iterator(arg))
				if (e.is_regular_file())
					files.push_back(e.path());
		}
		else
			files.push_back(arg);
		for (const std::filesystem::path & f : files) {
			if (!runFile(f)) {
				std::cerr << "Cannot read input '" << f.string() << "'.\n";
				return 2;
			}
			++count;
		}
	}
	std::cout << count << " input(s) run.\n";
	return 0;
}
