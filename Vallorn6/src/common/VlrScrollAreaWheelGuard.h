/*	Scrolling a long form with the mouse wheel must not change the values it passes over.
	Combo boxes, spin boxes and sliders take the wheel whenever the pointer is over them, so a
	user scrolling down a page would silently step a preset or a number. The guard gives the
	controls inside one scroll area the wheel only while they have keyboard focus (focus
	policy Qt::StrongFocus: a click or Tab focuses them, the wheel does not); otherwise the
	wheel event goes on to the scroll area, which scrolls. Controls created in the area
	later (pages built on demand) are covered as soon as they are polished for showing.
*/
#ifndef VlrScrollAreaWheelGuardH
#define VlrScrollAreaWheelGuardH

#include <QObject>

class QScrollArea;
class QWidget;

/*! Keeps the wheel for scrolling inside one scroll area; owned by (a child of) that area. */
class VlrScrollAreaWheelGuard : public QObject {
	Q_OBJECT
public:
	/*! Guards the controls in area's widget, now and those added to it later. */
	explicit VlrScrollAreaWheelGuard(QScrollArea * area);

	/*! True for the widgets that change their value on the wheel: combo boxes, spin boxes
		(date and time edits included), sliders and dials; scroll bars scroll and are none.
	*/
	static bool takesWheel(const QWidget * w);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! Watches w and the widgets inside it; makes the controls among them wheel-safe. */
	void guard(QWidget * w);

	/*! The scroll area guarded (not owned: it owns the guard). */
	QScrollArea *	m_area;
};

#endif // VlrScrollAreaWheelGuardH
