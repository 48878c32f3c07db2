/*	The EMF paint device: size, metrics, and where the finished picture goes. */
#include "EmfPaintDevice.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

#include <KOR_MessageHandler.h>

#include "EmfPaintEngine.h"

/*! Mime type of the vector form on the clipboard. */
static const char * const MIME_EMF = "image/x-emf";
/*! Mime type of the raster form on the clipboard. */
static const char * const MIME_PNG = "image/png";
static const char * const MSG_WRITE_FAILED = "Cannot write the EMF file '%1': %2";

EmfPaintDevice::EmfPaintDevice(const QSize & size) :
	m_size(size), m_engine(new EmfPaintEngine(true))
{
}

EmfPaintDevice::EmfPaintDevice(const QSize & size, const QString & fileName) :
	m_size(size), m_fileName(fileName), m_engine(new EmfPaintEngine(false))
{
}

EmfPaintDevice::~EmfPaintDevice() {
	finish();
}

QPaintEngine * EmfPaintDevice::paintEngine() const {
	return m_engine.get();
}

int EmfPaintDevice::metric(PaintDeviceMetric metric) const {
	switch (metric) {
		case PdmWidth: return m_size.width();
		case PdmHeight: return m_size.height();
		case PdmWidthMM: return qRound(m_size.width() * 25.4 / m_dpi);
		case PdmHeightMM: return qRound(m_size.height() * 25.4 / m_dpi);
		case PdmNumColors: return INT_MAX;
		case PdmDepth: return 32;
		case PdmDpiX:
		case PdmDpiY:
		case PdmPhysicalDpiX:
		case PdmPhysicalDpiY: return m_dpi;
		case PdmDevicePixelRatio: return 1;
		case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
	}
	return 0;
}

QByteArray EmfPaintDevice::data() const {
	return m_engine->document(m_size, m_dpi);
}

bool EmfPaintDevice::finish() {
	if (m_finished)
		return m_error.isEmpty();
	if (m_engine->isActive())
		return false; // a painter still paints: the picture is not complete
	m_finished = true;
	QByteArray bytes = data();
	if (m_fileName.isEmpty()) {
		if (QGuiApplication::instance() == nullptr)
			return true;
		QMimeData * mime = new QMimeData;
		mime->setData(QString::fromLatin1(MIME_EMF), bytes);
		QByteArray png;
		QBuffer buffer(&png);
		buffer.open(QIODevice::WriteOnly);
		m_engine->raster().save(&buffer, "PNG");
		mime->setData(QString::fromLatin1(MIME_PNG), png);
		mime->setImageData(m_engine->raster());
		QGuiApplication::clipboard()->setMimeData(mime); // the clipboard owns it
		return true;
	}
	// written beside the target and renamed: a failed write leaves no partial file
	QSaveFile file(m_fileName);
	if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
		m_error = file.errorString();
		file.cancelWriting();
		const QString msg = QString::fromLatin1(MSG_WRITE_FAILED).arg(m_fileName, m_error);
		KOR::message(msg.toStdString(), KOR::MSG_ERROR, "[EmfPaintDevice::finish]", -1);
		return false;
	}
	return true;
}
