/*	Exception with message stack. */
#include "KOR_Exception.h"

#include "KOR_MessageHandler.h"

namespace KOR {

// Collects error messages as a stack that grows outwards while an error passes up through its
// handlers. Constructors taking a previous exception copy its stack and append one entry, so the
// last entry is the newest context, which what() returns, and the full history can be logged or
// joined into one text.
Exception::Exception(const std::string & msg, const std::string & where) {
	m_msgStack.emplace_back(msg, where);
}

Exception::Exception(const FormatText & msg, const std::string & where) {
	m_msgStack.emplace_back(msg.str(), where);
}

Exception::Exception(const Exception & previous, const std::string & msg, const std::string & where) :
	std::exception(),
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.emplace_back(msg, where);
}

Exception::Exception(const Exception & previous, const FormatText & msg, const std::string & where) :
	std::exception(),
	m_msgStack(previous.m_msgStack)
{
	m_msgStack.emplace_back(msg.str(), where);
}

Exception::~Exception() noexcept = default;

const char * Exception::what() const noexcept {
	if (m_msgStack.empty())
		return "";
	// The pointer refers to text owned by this object and must not be used after the exception is
	// destroyed.
	return m_msgStack.back().m_what.c_str();
}

void Exception::writeMessageStackToError() const {
#pragma omp master
	{
		// one block: no message of another thread comes between the entries
		std::lock_guard<std::recursive_mutex> lock(MessageHandlerStore::messageMutex());
		// message() locks the same mutex again, which works only because it is recursive.
		for (const MsgInfo & info : m_msgStack)
			message(info.m_what, MSG_ERROR, info.m_where.c_str(), 1);
	}
}

std::string Exception::msgStack() const {
	std::string result;
	for (std::size_t i = 0; i < m_msgStack.size(); ++i) {
		if (i > 0)
			result += " \n";
		result += m_msgStack[i].m_what;
	}
	return result;
}

} // namespace KOR
