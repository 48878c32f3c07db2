/*	A label that shows the world map scaled to its width, keeping the aspect ratio. */
#ifndef VlrScaledWorldMapPixmapH
#define VlrScaledWorldMapPixmapH

#include <QLabel>
#include <QPixmap>

/*! The world map as wide as the label. */
class VlrScaledWorldMapPixmap : public QLabel {
	Q_OBJECT
public:
	explicit VlrScaledWorldMapPixmap(QWidget * parent = nullptr);

	/*! Map height times width over map width, truncated; the widget height without map. */
	int heightForWidth(int width) const override;
	/*! The current width and the height for it. */
	QSize sizeHint() const override;

protected:
	void resizeEvent(QResizeEvent * event) override;

private:
	/*! Shows the map scaled into the size. */
	void showScaled(const QSize & size);

	QPixmap	m_map;
};

#endif // VlrScaledWorldMapPixmapH
