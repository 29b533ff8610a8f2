#include "companions/BubbleController.h"

#include <QWidget>

namespace kest {

BubbleController::BubbleController(KestStore& store, AppSettings& settings, QObject* parent)
    : QObject(parent), m_store(store), m_settings(settings)
{
}

void BubbleController::evaluate()
{
    // The bubble's rules come with the bubble itself.
}

void BubbleController::snooze()
{
    // Nothing shows, so there is nothing to snooze.
}

} // namespace kest
