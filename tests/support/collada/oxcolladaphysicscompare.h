#pragma once

#include <functional>
#include <string>
#include <utility>

class FCDEntity;
class FCDEntityInstance;
class FCDPhysicsModel;
class FCDPhysicsModelInstance;
class FCDPhysicsRigidBodyParameters;
class FCDPhysicsRigidConstraint;
class FCDPhysicsScene;
class FCDTransform;
template <class T> class FUObjectContainer;

// The physics part of the structural comparison: material values; rigid
// bodies with their values, material and shapes; constraints with the
// bodies or nodes they join, their transforms, limits and springs; scenes
// and the model instances they hold, with what each instance binds by sid
// and its own values. References are compared by id, so two documents
// compare equal when they bind the same names.
class OxColladaPhysicsCompare {
public:
    using Differ = std::function<void(const std::string& where, const std::string& expected, const std::string& actual)>;

    explicit OxColladaPhysicsCompare(Differ differ) : m_differ(std::move(differ)) {}

    // Compares the physics content when the entities are of a physics kind.
    void compareEntity(const std::string& where, FCDEntity* expected, FCDEntity* actual);

private:
    void compareModel(const std::string& where, const FCDPhysicsModel* expected, const FCDPhysicsModel* actual);
    void compareParameters(const std::string& where, const FCDPhysicsRigidBodyParameters& expected,
                           const FCDPhysicsRigidBodyParameters& actual);
    void compareConstraint(const std::string& where, FCDPhysicsRigidConstraint* expected, FCDPhysicsRigidConstraint* actual);
    void compareTransforms(const std::string& where, const FUObjectContainer<FCDTransform>& expected,
                           const FUObjectContainer<FCDTransform>& actual);
    void compareScene(const std::string& where, const FCDPhysicsScene* expected, const FCDPhysicsScene* actual);
    void compareModelInstance(const std::string& where, FCDPhysicsModelInstance* expected, FCDPhysicsModelInstance* actual);
    void compareInstance(const std::string& where, FCDEntityInstance* expected, FCDEntityInstance* actual);

    Differ m_differ;
};
