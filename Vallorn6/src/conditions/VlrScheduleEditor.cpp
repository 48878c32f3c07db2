/*
 * Decides which schedule editor the condition editors get: one from the installed factory or,
 * without a factory, a wrapper around the interval list dialog. Installing a factory affects only
 * editors created afterwards.
 */
#include "VlrScheduleEditor.h"

#include <QPointer>

#include "VlrScheduleEditDialog.h"

namespace {

VlrScheduleEditorFactory & installedFactory() {
	static VlrScheduleEditorFactory factory;
	return factory;
}

/*! The interval list editor: one dialog per owner, deleted with the editor. */
class IntervalScheduleEditor : public VlrScheduleEditor {
public:
	explicit IntervalScheduleEditor(QWidget * parent) : m_dialog(new VlrScheduleEditDialog(parent)) {}
	// The dialog's parent may delete it first; the QPointer is then null and the delete does
	// nothing.
	~IntervalScheduleEditor() override { delete m_dialog.data(); }
	bool editSchedule(VALLORN::Schedule & schedule, int index) override {
		return m_dialog != nullptr && m_dialog->editSchedule(schedule, index);
	}
private:
	QPointer<VlrScheduleEditDialog>	m_dialog;
};

} // namespace


void setScheduleEditorFactory(const VlrScheduleEditorFactory & factory) {
	installedFactory() = factory;
}


std::unique_ptr<VlrScheduleEditor> createScheduleEditor(QWidget * parent) {
	if (installedFactory())
		return installedFactory()(parent);
	return std::unique_ptr<VlrScheduleEditor>(new IntervalScheduleEditor(parent));
}
