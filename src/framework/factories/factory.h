#pragma once

#include "framework/factories/factory_product.h"
#include "framework/utilities/enumerable_extensions.h"

namespace FactorySystem {

/// The description of one pool of `T`.
template <class T>
struct FactoryProductInfo {
    void ListFields(Fields& fields) {
        fields("productPoolCount", productPoolCount);
        fields.Required("productTemplates", productTemplates);
    }

    int VariantCount() const { return static_cast<int>(productTemplates.size()); }
    int RandomVariant() const { return Random::Range(0, VariantCount()); }

    T& Create(int variant, Node& holder) const {
        T& product =
            Scene::Current().Instantiate(*productTemplates.at(variant), &holder).template Require<T>();
        product.SetPoolParent(&holder);
        product.OnSentPool(true);
        return product;
    }

    int productPoolCount = 0;
    std::vector<const Template*> productTemplates;
};

/// Idle products, last in, first out.
class Pool {
public:
    void Push(FactoryProduct& product) {
        product._isInPool = true;
        _products.push_back(&product);
    }

    /// Null when it is empty.
    FactoryProduct* Pop() {
        if (_products.empty()) return nullptr;
        FactoryProduct* product = _products.back();
        _products.pop_back();
        product->_isInPool = false;
        return product;
    }

    /// One that is given back twice is held once.
    void TakeBack(FactoryProduct& product) {
        if (product._isInPool) return;
        product.OnSentPool(false);
        Push(product);
    }

private:
    std::vector<FactoryProduct*> _products;
};

/// A factory with one pool for each product index. A pool starts as an even, shuffled mix of its variants,
/// and grows by one when it is asked while empty.
template <class T>
class BaseLeveledFactory : public Component {
public:
    /// The product is not shown yet: the caller goes on with `OnRelease`.
    virtual T& GetProduct(int index) {
        if (FactoryProduct* pooled = _poolStacks.at(index).Pop()) return static_cast<T&>(*pooled);
        return CreateProduct(index, _productsInfo[index].RandomVariant());
    }

    virtual void AddToPool(T& poolerActor) {
        Pool& pool = _poolStacks.at(poolerActor.GetPoolIndex());
        poolerActor.GetNode().SetParent(poolerActor.PoolParent());
        pool.TakeBack(poolerActor);
    }

    virtual int GetMaxProductLevel() const { return static_cast<int>(_productsInfo.size()); }

    void ListFields(Fields& fields) override {
        fields.Required("_productsInfo", _productsInfo);
        fields("_poolHolder", _poolHolder);
    }
    void OnCreate() override { InitProductPool(); }

protected:
    virtual void InitProductPool() {
        _poolStacks.assign(_productsInfo.size(), {});
        for (int index = 0; index < GetMaxProductLevel(); ++index) {
            const FactoryProductInfo<T>& info = _productsInfo[index];
            if (info.VariantCount() == 0)
                throw ContentError(GetNode().Path() + " has a pool without templates");
            std::vector<int> variants;
            for (int i = 0; i < info.productPoolCount; ++i) variants.push_back(i % info.VariantCount());
            TW::Kessit::Utilities::EnumerableExtensions::Shuffle(variants);
            for (const int variant : variants) _poolStacks[index].Push(CreateProduct(index, variant));
        }
    }

    virtual T& CreateProduct(int index, int randomIndex) {
        return _productsInfo[index].Create(randomIndex, *_poolHolder);
    }

private:
    std::vector<FactoryProductInfo<T>> _productsInfo;
    Node* _poolHolder = nullptr;
    std::vector<Pool> _poolStacks;
};

/// A factory with a single pool of randomly chosen variants.
template <class T>
class BaseFactory : public Component {
public:
    virtual T& GetProduct() {
        FactoryProduct* pooled = _poolStack.Pop();
        return pooled ? static_cast<T&>(*pooled) : CreateProduct();
    }

    virtual void AddToPool(T& poolerActor) { _poolStack.TakeBack(poolerActor); }

    void ListFields(Fields& fields) override {
        fields.Required("_productInfo", _productInfo);
        fields("_poolHolder", _poolHolder);
    }
    void OnCreate() override { InitProductPool(); }

protected:
    virtual void InitProductPool() {
        for (int i = 0; i < _productInfo.productPoolCount; ++i) _poolStack.Push(CreateProduct());
    }

    virtual T& CreateProduct() { return _productInfo.Create(_productInfo.RandomVariant(), *_poolHolder); }

private:
    FactoryProductInfo<T> _productInfo;
    Node* _poolHolder = nullptr;
    Pool _poolStack;
};

}  // namespace FactorySystem
