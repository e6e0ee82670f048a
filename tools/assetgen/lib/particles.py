"""Particle emitter settings in friendly terms, turned into the plist keys the engine reads."""
from . import plist


def _rgba(prefix, c):
    names = ("Red", "Green", "Blue", "Alpha")
    return {prefix + n: float(v) for n, v in zip(names, c)}


def emitter(texture, max_particles, duration, rate, life, life_var=0.0, speed=100.0, speed_var=0.0,
            angle=90.0, angle_var=0.0, gravity=(0.0, 0.0), spread=(0.0, 0.0), size=16.0,
            size_var=0.0, end_size=-1.0, end_size_var=0.0, spin=(0.0, 0.0, 0.0, 0.0),
            start=(1, 1, 1, 1), start_var=(0, 0, 0, 0), finish=(1, 1, 1, 0),
            finish_var=(0, 0, 0, 0), additive=False):
    """Text of a particle plist. spin is (start, start variance, end, end variance) in degrees;
    colours are (r, g, b, a) in 0-1; duration -1 emits until stopped."""
    d = {
        "maxParticles": int(max_particles),
        "duration": float(duration),
        "emissionRate": float(rate),
        "particleLifespan": float(life),
        "particleLifespanVariance": float(life_var),
        "speed": float(speed),
        "speedVariance": float(speed_var),
        "angle": float(angle),
        "angleVariance": float(angle_var),
        "gravityx": float(gravity[0]),
        "gravityy": float(gravity[1]),
        "sourcePositionVariancex": float(spread[0]),
        "sourcePositionVariancey": float(spread[1]),
        "startParticleSize": float(size),
        "startParticleSizeVariance": float(size_var),
        "finishParticleSize": float(end_size),
        "finishParticleSizeVariance": float(end_size_var),
        "rotationStart": float(spin[0]),
        "rotationStartVariance": float(spin[1]),
        "rotationEnd": float(spin[2]),
        "rotationEndVariance": float(spin[3]),
    }
    d.update(_rgba("startColor", start))
    d.update(_rgba("startColorVariance", start_var))
    d.update(_rgba("finishColor", finish))
    d.update(_rgba("finishColorVariance", finish_var))
    d["textureFileName"] = texture
    d["blendAdditive"] = bool(additive)
    return plist.document(d)
