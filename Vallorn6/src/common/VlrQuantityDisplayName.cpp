#include "VlrQuantityDisplayName.h"

#include <QFile>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include "VlrSettings.h"

namespace {

/*! The quantity list of the program's resource, read once (the settings' list is filled by
	the main window, which a report printed without one does not have).
*/
const KOR::QuantityManager & resourceQuantities() {
	static const KOR::QuantityManager list = []() {
		KOR::QuantityManager m;
		QFile f(":/quantities.txt");
		if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
			try {
				m.read(QString::fromUtf8(f.readAll()).toStdString());
			}
			catch (KOR::Exception &) {
				m.clear();
			}
		}
		return m;
	}();
	return list;
}

QString descriptionIn(const KOR::QuantityManager & list, const std::string & keyword) {
	for (const KOR::Quantity & q : list.quantities())
		if (q.m_name == keyword && !q.m_description.empty())
			return QString::fromStdString(q.m_description);
	return QString();
}

} // namespace

// the resource lives in the program's static library; its registration is pulled in here
static void initQuantityResource() {
	Q_INIT_RESOURCE(quantities);
}

namespace VlrQuantityDisplayName {

QString of(const std::string & keyword) {
	static const bool initialised = (initQuantityResource(), true);
	(void)initialised;
	QString d = descriptionIn(VlrSettings::instance().m_quantityManager, keyword);
	if (d.isEmpty())
		d = descriptionIn(resourceQuantities(), keyword);
	return d.isEmpty() ? QString::fromStdString(keyword) : d;
}

} // namespace VlrQuantityDisplayName
