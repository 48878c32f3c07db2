/*	Keyboard and mouse state of the 3D preview's navigation.

	Events only record state (idle, pressed, released since the last processing); the view
	turns the state into camera motion once per painted frame and then clears the released
	states. Wheel steps accumulate until taken.
*/
#ifndef Vlr3DKeyboardMouseHandlerH
#define Vlr3DKeyboardMouseHandlerH

#include <vector>

#include <QPoint>
#include <Qt>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class Vlr3DKeyboardMouseHandler {
public:
	enum State { Idle = 0, Pressed = 1, Released = 2 };

	virtual ~Vlr3DKeyboardMouseHandler() = default;

	/*! Registers a key (idle), unless it is registered already. */
	void addRecognizedKey(int key);

	/*! A registered key goes to pressed; an auto-repeated event is ignored and changes nothing. */
	void keyPressEvent(QKeyEvent * event);
	/*! A registered key goes to released; an auto-repeated event is ignored. */
	void keyReleaseEvent(QKeyEvent * event);
	/*! Left, right or middle button pressed; the cursor position is remembered. */
	void mousePressEvent(QMouseEvent * event);
	void mouseReleaseEvent(QMouseEvent * event);
	/*! Adds the pixel delta's y, else the angle delta in 15-degree notches; always accepted. */
	void wheelEvent(QWheelEvent * event);

	bool isKeyDown(int key) const;
	bool isButtonDown(Qt::MouseButton button) const;
	/*! The cursor's movement since the last position, which becomes the current one. */
	QPoint mouseDelta(const QPoint & currentPos);
	QPoint lastPosition() const { return m_lastPos; }
	int takeWheelSteps();
	int wheelSteps() const { return m_wheelSteps; }
	/*! Released keys and buttons become idle. */
	void clearReleasedStates();

private:
	/*! A registered key takes the state; an auto-repeated event is ignored. */
	void setKeyState(QKeyEvent * event, State state);
	State * buttonState(Qt::MouseButton button);

	std::vector<int>	m_keys;
	std::vector<State>	m_keyStates;
	State				m_left = Idle;
	State				m_middle = Idle;
	State				m_right = Idle;
	QPoint				m_lastPos;
	int					m_wheelSteps = 0;
};

#endif // Vlr3DKeyboardMouseHandlerH
