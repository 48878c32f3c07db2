/*	A style for group boxes with long titles: the style's own title rectangle sums rounded
	glyph widths and can end a few pixels short of the text, which then loses its last
	character (often the closing parenthesis) to the clip.
*/
#ifndef VlrGroupBoxTitleStyleH
#define VlrGroupBoxTitleStyleH

#include <QProxyStyle>

class QGroupBox;

/*! The application's style with the group box title rectangle as wide as the title's text. */
class VlrGroupBoxTitleStyle : public QProxyStyle {
	Q_OBJECT
public:
	/*! A style over the application's style, owned by parent. */
	explicit VlrGroupBoxTitleStyle(QObject * parent);

	/*! Gives the group boxes a style of this kind, owned by the first box's parent (or the box). */
	static void apply(const QList<QGroupBox *> & boxes);

	QRect subControlRect(ComplexControl control, const QStyleOptionComplex * option, SubControl subControl,
						 const QWidget * widget) const override;
};

#endif // VlrGroupBoxTitleStyleH
