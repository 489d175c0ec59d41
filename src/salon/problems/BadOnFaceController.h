/*
 * Gathers the creators and the run's knowledge of the problems in one owner, so that they share
 * its lifetime. The subscribe pair covers the controller and the members that answer on the bus,
 * while CreateBad builds the creators anew on each call.
 */
#pragma once

#include <memory>

#include "salon/problems/BadAreasAndPointsList.h"
#include "salon/problems/Creators.h"
#include "salon/problems/CurrentSomethingBadOnFace.h"
#include "salon/problems/SomethingBadOnFaceList.h"

namespace salon {

// A forward declaration is enough, as the settings are only passed by reference here.
class SkinCareSettings;

class IBadOnFaceController : public virtual core::IGlobalSubscriber, public core::IGlobalControllerSubscriber {
public:
    virtual void CreateBad(const SkinCareSettings& settings) = 0;
};

// Owns what one run knows about the problems on the face, and has them created.
class BadOnFaceController final : public IBadOnFaceController {
public:
    void CreateBad(const SkinCareSettings& settings) override;
    void SubscribeComponent() override;
    void UnsubscribeComponent() override;

private:
    // Held through their base class, so CreateBad can start different creators in one loop.
    std::vector<std::unique_ptr<SomethingBadOnFaceCreator>> _creatorsList;
    SomethingBadOnFaceList _somethingBadOnFaceList;
    CurrentSomethingBadOnFace _currentSomethingBad;
    BadAreasAndPointsList _badAreas;
};

}  // namespace salon
