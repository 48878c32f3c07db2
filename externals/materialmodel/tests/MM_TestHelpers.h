/*	Helpers shared by the tests of the material model: a message recorder that
	nests (restores the handler installed before it) and matches message parts,
	and small builders. Temporary directories come from VallornTestSupport.h.
*/
#ifndef MM_TestHelpersH
#define MM_TestHelpersH

#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

namespace MMTest {

/*! One recorded message. */
struct Message {
	std::string		text;
	int				type;
	std::string		funcId;
	int				level;
};

/*! Message handler that records every message; installed for its lifetime. */
class MessageRecorder : public KOR::MessageHandler {
public:
	MessageRecorder() {
		m_previous = KOR::MessageHandlerStore::instance().messageHandler();
		KOR::MessageHandlerStore::instance().setMessageHandler(this);
	}
	~MessageRecorder() override {
		// recorders nest: the previous handler is installed again
		KOR::MessageHandlerStore::instance().setMessageHandler(m_previous);
	}
	void msg(const std::string & text, KOR::msg_type_t t, const char * funcId, int level) override {
		m_messages.push_back(Message{text, static_cast<int>(t), funcId == nullptr ? "" : funcId, level});
	}
	/*! Number of messages of a type whose text contains the part. */
	int count(int type, const std::string & part) const {
		int n = 0;
		for (const Message & m : m_messages)
			if (m.type == type && m.text.find(part) != std::string::npos)
				++n;
		return n;
	}
	/*! Number of messages of a type. */
	int count(int type) const {
		int n = 0;
		for (const Message & m : m_messages)
			if (m.type == type)
				++n;
		return n;
	}
	/*! The first message whose text contains the part, nullptr when none. */
	const Message * find(const std::string & part) const {
		for (const Message & m : m_messages)
			if (m.text.find(part) != std::string::npos)
				return &m;
		return nullptr;
	}
	std::vector<Message> m_messages;
	/*! Handler installed before this one (not owned). */
	KOR::MessageHandler * m_previous = nullptr;
};

/*! Sets a parameter by name, value and unit name. */
inline void setPara(KOR::Parameter & p, const std::string & name, double value, const std::string & unit) {
	p.set(name, value, KOR::Unit(unit));
}

/*! The message stack of an exception, innermost first. */
inline std::vector<std::string> messages(const KOR::Exception & ex) {
	std::vector<std::string> v;
	for (const auto & m : ex.messageStack())
		v.push_back(m.m_what);
	return v;
}

/*! True when one message of the stack contains the text. */
inline bool stackContains(const KOR::Exception & ex, const std::string & part) {
	for (const auto & m : ex.messageStack())
		if (m.m_what.find(part) != std::string::npos)
			return true;
	return false;
}

/*! True when one entry of the stack has the function id. */
inline bool stackHasFunctionId(const KOR::Exception & ex, const std::string & funcId) {
	for (const auto & m : ex.messageStack())
		if (m.m_where == funcId)
			return true;
	return false;
}

} // namespace MMTest

#endif // MM_TestHelpersH
