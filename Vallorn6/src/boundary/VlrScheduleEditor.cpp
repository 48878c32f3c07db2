/*
 * Hands out schedule editors from a factory that the program can install. There is one factory for
 * the whole process, and createScheduleEditor() asks it at each call; while none is installed,
 * callers get a fallback editor that shows a message and reports no change.
 */
#include "VlrScheduleEditor.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

// Being local to the function, the factory is constructed on the first call, so it can be
// installed even during static initialisation.
VlrScheduleEditorFactory & installedFactory() {
	static VlrScheduleEditorFactory factory;
	return factory;
}

/*! Says that there is no schedule editor yet and refuses every edit. */
class UnavailableScheduleEditor : public VlrScheduleEditor {
public:
	explicit UnavailableScheduleEditor(QWidget * parent) : m_parent(parent) {}
	bool editSchedule(VALLORN::Schedule & /*schedule*/, int /*index*/) override {
		QMessageBox::information(m_parent, QCoreApplication::translate("VlrScheduleEditor", "Edit schedule"),
								 QCoreApplication::translate("VlrScheduleEditor", "The schedule editor is not available yet."));
		return false;
	}
private:
	QWidget * m_parent;
};

} // namespace


void setScheduleEditorFactory(const VlrScheduleEditorFactory & factory) {
	installedFactory() = factory;
}


std::unique_ptr<VlrScheduleEditor> createScheduleEditor(QWidget * parent) {
	if (installedFactory())
		return installedFactory()(parent);
	return std::unique_ptr<VlrScheduleEditor>(new UnavailableScheduleEditor(parent));
}
