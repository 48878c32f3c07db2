/*	A button that shows a colour and lets the user pick another. */
#ifndef Wendle_ColorButtonH
#define Wendle_ColorButtonH

#include <QColor>
#include <QPushButton>

namespace Wendle {

/*! Shows its colour as a swatch; a click opens the colour dialog. */
class ColorButton : public QPushButton {
	Q_OBJECT
public:
	explicit ColorButton(QWidget * parent = nullptr);

	/*! Shows the colour (no signal). */
	void setColor(const QColor & color);
	const QColor & color() const { return m_color; }
	/*! A swatch a little wider than high, not stretched across a form. */
	QSize sizeHint() const override;
	/*! True: the colour dialog offers an alpha channel. */
	void setAlphaEnabled(bool enabled) { m_alphaEnabled = enabled; }

signals:
	/*! The user has chosen another colour. */
	void colorChanged();

protected:
	void paintEvent(QPaintEvent * e) override;

private slots:
	void onClicked();

private:
	QColor	m_color;
	bool	m_alphaEnabled = false;
};

} // namespace Wendle

#endif // Wendle_ColorButtonH
