/*	A shared library that stands in for a library of the package. */
#include "ProcessWideProbe.h"

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <Wendle_LanguageHandler.h>

namespace WendleProbe {

void sendMessage(const std::string & text) {
	KOR::message(text, KOR::MSG_PROGRESS, "[WendleProbe::sendMessage]", 1);
}


KOR::MessageHandler * currentHandler() {
	return KOR::MessageHandlerStore::instance().messageHandler();
}


Wendle::LanguageHandler * languageHandler() {
	return &Wendle::LanguageHandler::instance();
}


double convert(double value, const std::string & from, const std::string & to) {
	KOR::UnitList::instance().convert(KOR::Unit(from), KOR::Unit(to), value);
	return value;
}

} // namespace WendleProbe
