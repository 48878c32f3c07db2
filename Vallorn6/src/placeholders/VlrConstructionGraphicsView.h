/*	Stand-in until the real VlrConstructionGraphicsView is built (see OWNERS.md). */
#ifndef VlrConstructionGraphicsViewH
#define VlrConstructionGraphicsViewH

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "VlrPlaceholderWidget.h"

class VlrConstructionGraphicsView : public VlrPlaceholderWidget {
	Q_OBJECT
public:
	explicit VlrConstructionGraphicsView(QWidget * parent = nullptr) : VlrPlaceholderWidget(parent) {}
	/*! Renders the view as a square image of the edge into the file (its directory is created). */
	void saveConstructionImage(const QString & path, int edge) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		resize(edge, edge);
		grab().scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(path, "PNG");
	}
};

#endif // VlrConstructionGraphicsViewH
