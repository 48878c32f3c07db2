/*	Platform set-up of the graphical programs. */
#include "Wendle_Platform.h"

#include <clocale>

#include <QFont>

#include "Wendle_QtCompat.h"

namespace Wendle {

void setupPlatform() {
	QFont::insertSubstitution(QStringLiteral("Consolas"), QStringLiteral("DejaVu Sans Mono"));
	QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
	QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"));
	QFont::insertSubstitution(QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans"));
	std::setlocale(LC_NUMERIC, "C");
	setUtf8LocaleCodec();
}

} // namespace Wendle
