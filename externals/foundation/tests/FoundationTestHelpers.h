/*	Helpers shared by several tests of the foundation library (the helpers of all
	libraries are in VallornTestSupport.h):
	- parseArgs(): runs a command-line parser on a list of texts;
	- RecordingHandler: records every message with the OpenMP thread that sent it.
*/
#ifndef FoundationTestHelpersH
#define FoundationTestHelpersH

#include <string>
#include <vector>

#include <omp.h>

#include "KOR_ArgParser.h"
#include "KOR_MessageHandler.h"

namespace KORTest {

/*! Runs parse() on a vector of texts (the first is the program name). */
inline void parseArgs(KOR::ArgParser & parser, const std::vector<std::string> & args) {
	std::vector<const char *> argv;
	for (const std::string & a : args)
		argv.push_back(a.c_str());
	parser.parse(static_cast<int>(argv.size()), argv.data());
}

/*! Records every message it receives, with the thread that sent it (safe to call from
	several threads). Unlike VallornTest::CapturingMessageHandler it does not install
	itself: the tests of the message routing and of the handler holder install it as
	they need it.
*/
class RecordingHandler : public KOR::MessageHandler {
public:
	struct Record {
		std::string		text;
		KOR::msg_type_t	type;
		std::string		funcId;		///< empty when the message had no function id
		bool			hasFuncId;
		int				level;
		int				thread;		///< omp_get_thread_num() of the sender
	};

	void msg(const std::string & text, KOR::msg_type_t t, const char * func_id, int level) override {
#pragma omp critical (RecordingHandler)
		m_records.push_back(Record{text, t, func_id != nullptr ? func_id : "", func_id != nullptr,
								   level, omp_get_thread_num()});
	}

	std::vector<Record> m_records;
};

} // namespace KORTest

#endif // FoundationTestHelpersH
