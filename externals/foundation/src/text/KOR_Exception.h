/*	The one exception type of the package.

	An exception carries a stack of messages, each with the function id of the
	function that added it ("[Path::parentPath]"), innermost (oldest) first.
	A handler adds context by throwing a new Exception built from the caught one:

		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatText("Error reading '%1'.").arg(fname), FUNC_ID);
		}
*/
#ifndef KOR_ExceptionH
#define KOR_ExceptionH

#include <exception>
#include <string>
#include <vector>

#include "KOR_FormatText.h"

namespace KOR {

/*! Exception with a message stack; what() gives the outermost message. */
class Exception : public std::exception {
public:
	/*! One entry of the message stack. */
	struct MsgInfo {
		MsgInfo(const std::string & msg, const std::string & where) : m_what(msg), m_where(where) {}
		std::string m_what;		///< Message text.
		std::string m_where;	///< Function id, e.g. "[Path::parentPath]".
	};

	/*! Stack of one entry. */
	Exception(const std::string & msg, const std::string & where);
	/*! Stack of one entry with msg.str(). */
	Exception(const FormatText & msg, const std::string & where);
	/*! Copy of the previous exception's stack with a new outermost entry. */
	Exception(const Exception & previous, const std::string & msg, const std::string & where);
	/*! Copy of the previous exception's stack with a new outermost entry msg.str(). */
	Exception(const Exception & previous, const FormatText & msg, const std::string & where);

	/*! Plain destructor (the class is copyable and thrown by value). */
	~Exception() noexcept override;

	/*! The message text of the outermost entry (empty text when the stack is empty). */
	const char * what() const noexcept override;

	/*! Sends every entry, innermost first, as an error message (level 1) to the
		process-wide message handler. Only the OpenMP master thread writes.
	*/
	void writeMessageStackToError() const;

	/*! The messages of the stack, innermost first, joined by " \n" (nothing after the last). */
	std::string msgStack() const;

	/*! The message stack, innermost first. */
	const std::vector<MsgInfo> & messageStack() const { return m_msgStack; }

private:
	std::vector<MsgInfo>	m_msgStack;
};

} // namespace KOR

#endif // KOR_ExceptionH
