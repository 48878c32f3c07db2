/*	How the condition editors reach the schedule editor: through a factory, by default the
	interval list editor; tests may install another one.
*/
#ifndef VlrScheduleEditorH
#define VlrScheduleEditorH

#include <functional>
#include <memory>

class QWidget;

namespace VALLORN {
	class Schedule;
}

/*! A schedule editor as the condition editors use it. */
class VlrScheduleEditor {
public:
	virtual ~VlrScheduleEditor() = default;
	/*! Runs the editor on the schedule (index in the project's list, -1 for a new one); true
		when accepted with the schedule rewritten, false leaves it unchanged.
	*/
	virtual bool editSchedule(VALLORN::Schedule & schedule, int index) = 0;
};

/*! Makes a schedule editor whose dialogs have the given parent. */
using VlrScheduleEditorFactory = std::function<std::unique_ptr<VlrScheduleEditor>(QWidget * parent)>;

/*! Installs the factory (an empty one restores the interval list editor). */
void setScheduleEditorFactory(const VlrScheduleEditorFactory & factory);

/*! A schedule editor from the installed factory, else the interval list editor. */
std::unique_ptr<VlrScheduleEditor> createScheduleEditor(QWidget * parent);

#endif // VlrScheduleEditorH
